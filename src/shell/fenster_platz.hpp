#pragma once
// Where the main window goes: next to the taskbar, in the corner of the work area
// (the screen without the taskbar) that lies beside it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace orvendo::shell {

// rahmen: the window with its frame; jetzt: its current top-left corner; arbeit and
// schirm: work area and whole screen. Nothing when the work area is unknown.
std::optional<QPoint> fenster_platz(QSize rahmen, QPoint jetzt, QRect arbeit, QRect schirm);

}  // namespace orvendo::shell
