#include "shell/tasten_abbildung.hpp"

namespace orvendo::shell {

int virtuelle_taste(int qt_taste, Qt::KeyboardModifiers umschalt) {
    const bool ziffernblock = umschalt.testFlag(Qt::KeypadModifier);
    if (qt_taste >= Qt::Key_0 && qt_taste <= Qt::Key_9)
        return (ziffernblock ? vk_ziffernblock_0 : vk_0) + (qt_taste - Qt::Key_0);
    // Plus and minus step through the pages, from the keypad and the main keyboard.
    if (qt_taste == Qt::Key_Plus) return vk_plus;
    if (qt_taste == Qt::Key_Minus) return vk_minus;
    // Escape and Backspace correct a page number being typed.
    if (qt_taste == Qt::Key_Escape) return vk_escape;
    if (qt_taste == Qt::Key_Backspace) return vk_zurueck;
    if (qt_taste >= Qt::Key_F1 && qt_taste <= Qt::Key_F5) return vk_f1 + (qt_taste - Qt::Key_F1);
    return 0;
}

}  // namespace orvendo::shell
