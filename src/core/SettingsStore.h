#pragma once

#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tolvi {

// The user's settings: one INI file ("Tolvi"/"Tolvi" in the configuration folder),
// and the one place that knows each key's name, type and default. Every reader goes
// through it, so every reader sees the same default. Main thread only.
//
// A change that cannot be written to the file still holds in this process until it
// ends, and the file is tried again with every later change: the setters answer false
// then, and `hasUnsavedChanges` tells the windows until a later write succeeds.
class SettingsStore final : public QObject {
    Q_OBJECT
public:
    enum class Key {
        translationEngine,
        translationSource,
        translationTarget,
        interfaceLanguage,
        translationTheme,
        translationFontSize,
        translationAutoTranslate,
        selectionWindowAlwaysOnTop,
        translationShortcut,
        rephraseStyle,
        anonymousCrashReportsEnabled,
        anonymousCrashReportsConsentSince,
        appleLanguages,
        selectionPanelFrame, // the selection panel's saved frame
        updateAutomaticChecks,
        updateAutomaticDownloads,
        updateSkippedVersion, // the update the user chose to skip, by its version
        localModelServer,     // the distribution's llama-server to run; empty: the build's path
        regionShortcut,       // the shortcut that translates a region of the screen: "none", "r", "o"
    };

    explicit SettingsStore(const QString &iniFile, QObject *parent = nullptr);

    // The store of the user's configuration folder.
    static SettingsStore &shared();
    static QString name(Key key);

    // Each answers the key's default when the key is absent or holds another type.
    QString string(Key key) const;
    bool boolean(Key key) const;
    double number(Key key) const;
    std::optional<QDateTime> date(Key key) const;
    std::optional<QStringList> stringList(Key key) const;
    QByteArray bytes(Key key) const;

    bool contains(Key key) const;
    // The file's path.
    QString fileName() const;
    // Whether changes can be written to the file now.
    bool isWritable() const;
    // Some change of this process is not in the file: its last write failed.
    bool hasUnsavedChanges() const { return unsaved_; }

    // Each answers whether the change reached the file.
    bool setString(Key key, const QString &value);
    bool setBoolean(Key key, bool value);
    bool setNumber(Key key, double value);
    // Stored as ISO 8601 in UTC.
    bool setDate(Key key, const QDateTime &value);
    bool setStringList(Key key, const QStringList &value);
    bool setBytes(Key key, const QByteArray &value);
    bool remove(Key key);

Q_SIGNALS:
    void changed(tolvi::SettingsStore::Key key);
    void hasUnsavedChangesChanged();

private:
    // Writes the change; an invalid value removes the key.
    bool store(Key key, const QVariant &value);

    mutable QSettings settings_;
    bool unsaved_ = false;
};

} // namespace tolvi
