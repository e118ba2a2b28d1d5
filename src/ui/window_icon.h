#pragma once

#include <QIcon>
#include <QPixmap>

namespace pitboard::ui {

// Pitboard's own icon: a pit board held out to the driver, drawn at the
// sizes the systems ask for.
QIcon PitboardIcon();

// That icon drawn at size by size pixels, for the icon files of the package.
QPixmap PitboardIconPixmap(int size);

// The folder list's folders: open for the current folder and those above
// it, closed for the folders inside it.
QIcon FolderIcon(bool open);

}  // namespace pitboard::ui
