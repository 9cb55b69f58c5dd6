#include "app/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "shared/Localization.h"

AboutDialog::AboutDialog(const QString& name, const QString& version, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 16);
  layout->setSpacing(8);

  auto* icon = new QLabel(this);
  QIcon appIcon = QApplication::windowIcon();
  if (appIcon.isNull()) appIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
  icon->setPixmap(appIcon.pixmap(64, 64));
  icon->setAlignment(Qt::AlignCenter);
  layout->addWidget(icon);

  auto* title = new QLabel(name, this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  title->setFont(bold);
  title->setAlignment(Qt::AlignCenter);
  title->setObjectName(QStringLiteral("AboutName"));
  layout->addWidget(title);

  auto* versionLabel = new QLabel(
      Localization::Lookup("AboutDialog.kVersion", "Version %1").arg(version), this);
  versionLabel->setAlignment(Qt::AlignCenter);
  versionLabel->setObjectName(QStringLiteral("AboutVersion"));
  layout->addWidget(versionLabel);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}
