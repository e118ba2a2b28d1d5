#pragma once

#include <QFont>
#include <QString>

namespace pitboard::ui {

// The font family of the layout when the system has it, else the nearest
// one it offers of the same kind ("MS Sans Serif" and "Arial" are
// proportional sans serif faces, "Fixedsys" a fixed-width one), at the
// size and weight asked for.
QFont LayoutFont(const QString& family, double points, bool bold = false);

}  // namespace pitboard::ui
