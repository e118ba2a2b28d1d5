/*
 * Keeps text settings in the user's native QSettings store. Read and Save each open the store
 * afresh and name the value through KeyOf, so both reach the same entry.
 */
#include "ui/qt_settings_store.h"

#include <QSettings>

#include "ui/qt_text.h"

namespace pitboard::ui {
namespace {

// Section "A" and key "B" give "A/B"; QSettings splits groups at the slash.
QString KeyOf(const std::string& section, const std::string& key) {
  return FromSystemText(section) + QLatin1Char('/') + FromSystemText(key);
}

}  // namespace

std::string QtSettingsStore::Read(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  const QString name = FromSystemText(application);
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
  const QVariant value = settings.value(KeyOf(section, key));
  // Only a missing value gives the default; a stored empty text comes back empty.
  return value.isValid() ? ToSystemText(value.toString()) : defaultValue;
}

void QtSettingsStore::Save(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& value) {
  const QString name = FromSystemText(application);
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, name, name);
  settings.setValue(KeyOf(section, key), FromSystemText(value));
  // Written now, so that a program that ends at once keeps it.
  settings.sync();
}

}  // namespace pitboard::ui
