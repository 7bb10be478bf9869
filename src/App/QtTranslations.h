#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

/// Qt's own dialogs, which serve where the desktop has none, show numbers, dates and kinds of file in the user's
/// language; with Qt's words for it their labels and buttons do too, so that each dialog speaks one language. The
/// words count while the translator lives. Nothing where Qt has no words for the locale here: the dialogs then stay
/// in English, which is what Qt's own words are.
std::unique_ptr<QTranslator> translateQtDialogs(const QLocale& locale = QLocale());
