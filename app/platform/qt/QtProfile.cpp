/*
 * Keeps the settings in a QSettings INI store, either the user's own or a given file, with each
 * key stored as "section/key". Reads fall back to the caller's default when the key is absent or,
 * for integers, when the stored text is no integer. Each write syncs at once and reports whether
 * QSettings met an error.
 */
#include "QtProfile.h"

#include <sys/stat.h>

#include <QSettings>

namespace platform {

namespace {
QString Path(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}
}  // namespace

QtProfile::QtProfile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Morvek-Audio",
                                            "J57 Utility"))
{
}

QtProfile::QtProfile(const std::string& iniPath)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(iniPath), QSettings::IniFormat))
{
}

QtProfile::~QtProfile() = default;

int QtProfile::GetProfileInt(const std::string& section, const std::string& key, int def) const
{
    QVariant v = settings_->value(Path(section, key));
    if (!v.isValid())
        return def;
    bool ok = false;
    // Trimming lets " 12 " read as 12, while "12a" fails the conversion and gives def.
    int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : def;
}

std::string QtProfile::GetProfileString(const std::string& section, const std::string& key,
                                        const std::string& def) const
{
    QVariant v = settings_->value(Path(section, key));
    return v.isValid() ? v.toString().toStdString() : def;
}

bool QtProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    settings_->setValue(Path(section, key), value);
    // Syncing on every write makes status() tell of this write's failure instead of one found
    // later.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool QtProfile::WriteProfileString(const std::string& section, const std::string& key,
                                   const std::string& value)
{
    settings_->setValue(Path(section, key), QString::fromStdString(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::string QtProfile::FileName() const { return settings_->fileName().toStdString(); }

std::string QtProfile::UnwritableFile() const
{
    // A file without write bits counts as read-only even for a user the
    // system would let through, as every file the program writes does.
    const std::string file = FileName();
    struct stat st {};
    // A file that stat cannot reach, such as one not yet written, is not counted read-only here;
    // only isWritable() can still refuse it.
    const bool readOnly = ::stat(file.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
    return readOnly || !settings_->isWritable() ? file : std::string();
}

}  // namespace platform
