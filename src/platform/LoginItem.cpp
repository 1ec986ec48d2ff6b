#include "platform/LoginItem.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>

namespace tolvi {

namespace {

// An argument of a desktop entry's Exec key, quoted where it has to be.
QString quotedExecArgument(QString argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('`'), QLatin1Char('$')})
        argument.replace(c, QStringLiteral("\\") + c);
    return QLatin1Char('"') + argument + QLatin1Char('"');
}

// The Exec key's value: each argument quoted, literal percent signs doubled so that none
// reads as a field code, and the whole escaped as a value of type string, whose escapes a
// reader undoes before it splits the arguments.
QString execValue(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(quotedExecArgument(argument));
    QString value = quoted.join(QLatin1Char(' '));
    value.replace(QLatin1Char('%'), QStringLiteral("%%"));
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

// The command line that starts `executable` without its main window. GLib looks for an
// entry's program before it undoes the doubled percent signs, and refuses the entry
// when it finds none; a program whose path has a percent sign is started through sh.
QStringList startCommand(const QString &executable)
{
    const QString background = QStringLiteral("--background");
    if (executable.contains(QLatin1Char('%')))
        return {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\""), executable, background};
    return {executable, background};
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry(QString executable, QString autostartFolder)
    : executable_(std::move(executable))
    , folder_(std::move(autostartFolder))
{
}

QString XdgAutostartEntry::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("autostart"));
}

QString XdgAutostartEntry::path() const
{
    return QDir(folder_).filePath(QStringLiteral("org.tolvi.Tolvi.desktop"));
}

bool XdgAutostartEntry::isEnabled() const
{
    QFile entry(path());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QByteArray line = entry.readLine().trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.startsWith("Hidden") && line.mid(6).trimmed().startsWith('='))
            return line.mid(line.indexOf('=') + 1).trimmed() != "true";
    }
    return true;
}

void XdgAutostartEntry::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile entry(path());
        if (entry.exists() && !entry.remove())
            throw PlatformError(entry.errorString());
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder_).toStdString(), error);
    if (error)
        throw PlatformError(QString::fromStdString(error.message()));
    QSaveFile entry(path());
    if (!entry.open(QIODevice::WriteOnly))
        throw PlatformError(entry.errorString());
    entry.write(QStringLiteral("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Tolvi\n"
                               "Comment=Offline translation of selected text\n"
                               "Exec=%1\n"
                               "Icon=org.tolvi.Tolvi\n"
                               "Terminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n")
                    .arg(execValue(startCommand(executable_)))
                    .toUtf8());
    if (!entry.commit())
        throw PlatformError(entry.errorString());
}

} // namespace tolvi
