#pragma once
// The windows of the catalogue come back at the size the user left them, and the
// first time at one that shows all their columns, as far as the screen has room.
#include <QSize>

#include "settings/einstellungen.hpp"

class QWidget;

namespace orvendo::shell {

// The stored size, else vorgabe; never larger than the screen's free area.
void groesse_laden(QWidget* fenster, const settings::einstellung& e, QSize vorgabe);
void groesse_speichern(const QWidget* fenster, const settings::einstellung& e);

// "BxH" and back; nothing for a text that is no size.
QString groesse_text(QSize s);
QSize groesse_aus_text(const QString& text);

}  // namespace orvendo::shell
