#pragma once

// Looking into a window's widgets as a screen reader would: by the names they carry.
#include "platform/FileManager.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace tolvi::test {

// Records what a window asks the file manager to show.
class RecordingFileManager final : public FileManager {
public:
    void openFolder(const QString &folder) override { opened.append(folder); }
    void reveal(const QString &file) override { revealed.append(file); }
    QStringList opened;
    QStringList revealed;
};

// The widget of a type that screen readers know by `name`; null when there is none.
template<typename Widget>
Widget *named(const QWidget &window, const QString &name)
{
    for (Widget *widget : window.findChildren<Widget *>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

// Chooses a picker's entry by its value, as a user would.
inline void choose(QComboBox *picker, const QString &value)
{
    ASSERT_TRUE(picker);
    const int index = picker->findData(value);
    ASSERT_GE(index, 0) << value.toStdString();
    picker->setCurrentIndex(index);
    Q_EMIT picker->activated(index);
}

inline QStringList entries(const QComboBox &picker)
{
    QStringList labels;
    for (int i = 0; i < picker.count(); ++i)
        labels.append(picker.itemText(i));
    return labels;
}

// Saves the window's picture as <name>.png when TOLVI_SCREENSHOTS names a folder.
inline void savePicture(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOLVI_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A change of texts settles over a few rounds of layout, from the labels up to the window.
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace tolvi::test
