// Drag and drop from List1, File1 and the find window's table onto List2: a press reads the circuit
// and puts its text into txtItem, CircuitDrag follows the mouse, and a drop
// adds the circuit at the row under the drop point.
#include <optional>
#include <string>

#include "winui/main_window.h"
#include "winui/row_at_point.h"
#include "winui/wide_text.h"

namespace pitboard::winui {

void MainWindow::Press(int id, POINT point) {
  // The row the press selected; below the last row, the row selected
  // before, or none.
  const int row = SelectedRow(id);
  Carry(Control(id), point,
        id == IDC_LIST1 ? controls_.PressInstalled(row) : controls_.PressFile(row));
}

void MainWindow::Carry(HWND list, POINT point, const std::optional<std::string>& text) {
  if (!text) return;
  // The press read the circuit as a click does, also on the row already
  // selected, which the list box tells no click of before the release.
  ShowLabels();
  const HWND item = TextItem();
  SetWindowTextW(item, WideOfUtf8(*text).c_str());
  RECT place{};
  GetWindowRect(item, &place);
  drag_->Pressed(list, point, {place.right - place.left, place.bottom - place.top});
}

void MainWindow::DropOnNewSet(POINT point) {
  // The row under the point in the list as it is before the drop.
  Apply(controls_.DropOnNewSet(RowAtPoint(Control(IDC_LIST2), point)));
}

}  // namespace pitboard::winui
