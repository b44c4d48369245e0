#pragma once
// Keys of the page list as the key handler knows them: the virtual-key codes of the
// keyboard the program was designed on.
#include <Qt>

namespace orvendo::shell {

inline constexpr int vk_0 = 0x30, vk_ziffernblock_0 = 0x60, vk_plus = 0x6B, vk_minus = 0x6D,
                     vk_f1 = 0x70, vk_f5 = 0x74, vk_escape = 0x1B, vk_zurueck = 0x08;

// 0 for a key the handler does not take; the list control keeps those for itself.
int virtuelle_taste(int qt_taste, Qt::KeyboardModifiers umschalt);

}  // namespace orvendo::shell
