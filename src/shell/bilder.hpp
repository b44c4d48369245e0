#pragma once
// The program's own small pictures, drawn at start-up: the two 16 x 16 icons of the
// page list and the icon of the window and the notification area.
#include <QIcon>
#include <QPixmap>

namespace orvendo::shell {

QPixmap bild_lop();  // a decimal page: a sheet with the four coloured key lines
QPixmap bild_hex();  // a service page: a sheet with a hexadecimal "F"
QIcon programm_symbol();

}  // namespace orvendo::shell
