#pragma once
// Where the main window goes: next to the taskbar, in the corner of the work area
// (the screen without the taskbar) that lies beside it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QList>
#include <optional>

namespace orvendo::shell {

// rahmen: the window with its frame; jetzt: its current top-left corner; arbeit and
// schirm: work area and whole screen. Nothing when the work area is unknown.
std::optional<QPoint> fenster_platz(QSize rahmen, QPoint jetzt, QRect arbeit, QRect schirm);

// A window (rahmen: with its frame) kept wholly on a visible screen: on the work
// area it covers most, else on vorzug (the window's own screen); made smaller
// where it is larger than that area, down to mindestens, and moved only as far as
// needed. flaechen: the work areas of all screens.
QRect im_sichtbaren(QRect rahmen, const QList<QRect>& flaechen, QRect vorzug, QSize mindestens = {});

}  // namespace orvendo::shell
