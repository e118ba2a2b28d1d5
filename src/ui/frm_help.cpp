/*
 * Builds the tip window's frame and its one label, and leaves the window's own size to the caller.
 * The order of calls matters: SetText first, then LabelSize, whose result the caller uses to size
 * and place the window before showing it.
 */
#include "ui/frm_help.h"

#include <QLabel>
#include <QToolTip>

#include "app/hover_tips.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace pitboard::ui {

FrmHelp::FrmHelp(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      label1_(new QLabel(this)) {
  setObjectName(QStringLiteral("frmHelp"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25, true));

  // The system's tooltip colours: its background, the label's text.
  const QPalette tooltip = QToolTip::palette();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, tooltip.color(QPalette::Inactive, QPalette::ToolTipBase));
  colours.setColor(QPalette::WindowText, tooltip.color(QPalette::Inactive, QPalette::ToolTipText));
  setPalette(colours);
  setAutoFillBackground(true);

  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setWordWrap(false);
  label1_->move(kTipLabelLeftPixels, Twips(*this).Y(kTipLabelTopTwips));
}

void FrmHelp::SetText(const QString& text) {
  label1_->setText(text);
  // The label is in no layout, so it keeps its old size until told; without this, LabelSize would
  // return the previous text's size.
  label1_->adjustSize();
}

QSize FrmHelp::LabelSize() const { return label1_->size(); }

}  // namespace pitboard::ui
