#pragma once

#include "ui/translation/ContentController.h"

#include <QString>

// What the translation window shows for a given state: pure functions, so that the
// widget stays a rendering of the controller and the choices are tested without it.
namespace tolvi::ContentPresentation {

// The busy card's title and the line beneath it.
QString phaseTitle(LoadingPhase phase, const QString &preference);
QString phaseLine(LoadingPhase phase, const QString &activeEngine, const QString &preference);

// Where recognised text came from and the languages it was read in.
QString recognitionLine(const Recognition &recognition, const QString &preference);

// The measurement line of the compact form: engine and the first sample's time; empty
// without samples.
QString measurement(const std::optional<BenchmarkReport> &report, const QString &preference);

// How the user brings a selection to the selection panel on this desktop, for its empty
// state: the shortcut when one works (in the desktop's own words where it bound it),
// otherwise the tray item where the desktop shows one, otherwise the main window's menu.
QString selectionHint(const ContentController::ShortcutState &shortcut, bool hasTrayItem, const QString &preference);

} // namespace tolvi::ContentPresentation
