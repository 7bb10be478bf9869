/*
 * Sorts dropped files into a plan by their paths alone. plan() opens the folders, groups the
 * pictures by language and hands each group to assignLanguage() with a fresh list of upload pages.
 * There the files whose names point to a page choose first, and the rest fill the pages still free
 * in natural order. Files that are no pictures, or for which no page is left, go to unmatched.
 */
#include "State/Library/ScreenImport.h"

#include "Support/Text.h"

namespace ScreenImport {

namespace {

/// The files that the URLs stand for: folders are opened, and so are the folders directly in them.
QList<QUrl> expand(const QList<QUrl>& urls, int levels = 2)
{
    // With levels at 2, a dropped folder "a" yields a/b.png and a/b/c.png. A folder met at level 0
    // is skipped, so a/b/c/d.png is not reached, and the recursion ends even where links form a
    // loop.
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        if (!QFileInfo(url.toLocalFile()).isDir()) {
            files.append(url);
        } else if (levels > 0) {
            QList<QUrl> entries;
            const QDir folder(url.toLocalFile());
            for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                entries.append(QUrl::fromLocalFile(folder.filePath(name)));
            files += expand(entries, levels - 1);
        }
    }
    return files;
}

// The result is spelled as in codes, whatever the case in the path. Without a match it is absent,
// which makes the screen serve every language.
std::optional<QString> localeOf(const QFileInfo& file, const QStringList& codes)
{
    // The folder wins over the suffix: "de/home-fr.png" is German.
    for (const QString& code : codes) {
        if (file.dir().dirName().compare(code, Qt::CaseInsensitive) == 0)
            return code;
    }

    // "home-fr-CA" ends in the code of Catalan as well.
    const QString name = file.completeBaseName();
    // With the codes "ca" and "fr-CA", "home-fr-CA" matches both, and the five characters of
    // "fr-CA" beat the two of "ca". The separator must be there, or "abode" would count as German.
    std::optional<QString> longest;
    for (const QString& code : codes) {
        for (const QChar separator : QStringView(u"-_@.")) {
            if (name.endsWith(separator + code, Qt::CaseInsensitive) && (!longest || code.size() > longest->size()))
                longest = code;
        }
    }
    return longest;
}

// Makes names comparable however they are punctuated: "Home Screen_1" and "home-screen 1" both
// become "homescreen1". A name without letters or digits becomes empty.
QString normalised(const QString& name)
{
    QStringList characters = text::graphemes(name.toLower().normalized(QString::NormalizationForm_C));
    // The first code point decides for the whole grapheme, so a combining accent stays with its
    // letter.
    characters.removeIf([](const QString& character) { return !QChar::isLetterOrNumber(character.toUcs4().first()); });
    return characters.join(QString());
}

/// The normalised ids and labels that the name contains, but for those that are only a part of another: "screen10de"
/// names the tenth screen, not the first.
QStringList wordsIn(const QString& name, const QList<SetPage>& pages)
{
    QStringList words;
    for (const SetPage& page : pages) {
        for (const QString& word : {normalised(page.id), normalised(page.label)}) {
            // An empty word is contained in any name, so a page without a label would otherwise
            // match every file.
            if (!word.isEmpty() && name.contains(word))
                words.append(word);
        }
    }
    // This must come before the next step, which would take the second copy of a word for a longer
    // word and drop both.
    words.removeDuplicates();
    // The filter finds the word itself and those that contain it: for "screen1" it gives "screen1"
    // and "screen10", so "screen1" goes. It searches a copy, because the list changes during the
    // removal.
    words.removeIf([all = words](const QString& word) { return all.filter(word).size() > 1; });
    return words;
}

// Removes the page it returns from freePages, so that no second file of the same language gets it.
std::optional<SetPage> takeMatchingPage(QList<SetPage>& freePages, const QUrl& file)
{
    const QString name = normalised(QFileInfo(file.path()).completeBaseName());
    const auto firstNamed = [&](const QStringList& words) {
        return std::ranges::find_if(freePages, [&](const SetPage& page) {
            return words.contains(normalised(page.id)) || words.contains(normalised(page.label));
        });
    };
    // An exact name goes before a contained one. If several pages fit, the first in page order is
    // taken.
    auto found = firstNamed({name});
    if (found == freePages.end())
        found = firstNamed(wordsIn(name, freePages));
    if (found == freePages.end())
        return std::nullopt;
    return freePages.takeAt(found - freePages.begin());
}

/// Keeps the files sorted as a file manager would, and equal names in the order of the drop.
void insertNaturally(QList<QUrl>& files, const QUrl& file)
{
    // The C locale would ignore the numeric mode.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    // Digits compare by their value, so "2.png" comes before "10.png".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto name = [](const QUrl& url) { return url.fileName(); };
    files.insert(std::ranges::upper_bound(files, name(file), collator, name), file);
}

// Takes freePages by value, since it uses the list up while it assigns.
void assignLanguage(Plan& plan, const std::optional<QString>& locale, const QList<QUrl>& files,
                    QList<SetPage> freePages)
{
    // Files without a match wait until all the others have chosen. Placed at once, they could take
    // a page that a later file names.
    QList<QUrl> leftovers;
    for (const QUrl& file : files) {
        if (const std::optional<SetPage> page = takeMatchingPage(freePages, file))
            plan.assignments.append({file, *page, locale});
        else
            insertNaturally(leftovers, file);
    }

    for (const QUrl& file : leftovers) {
        // With three leftovers and two free pages, the first two files in natural order get a page
        // and the third is unmatched.
        if (freePages.isEmpty())
            plan.unmatched.append(file);
        else
            plan.assignments.append({file, freePages.takeFirst(), locale});
    }
}

} // namespace

QStringList imageTypes()
{
    return {"png", "jpg", "jpeg", "jpe", "webp", "heic"};
}

Plan plan(const QList<QUrl>& urls, const QList<SetPage>& pages, const QStringList& localeCodes)
{
    Plan result;
    // An absent language sorts before any code, so the screens for every language come first in
    // the plan.
    std::map<std::optional<QString>, QList<QUrl>> filesByLanguage;
    for (const QUrl& url : expand(urls)) {
        const QFileInfo file(url.path());
        if (imageTypes().contains(file.suffix(), Qt::CaseInsensitive))
            filesByLanguage[localeOf(file, localeCodes)].append(url);
        else
            result.unmatched.append(url);
    }
    // The pages are listed anew for each language, so one page can get both a German and a French
    // screen.
    for (const auto& [locale, files] : filesByLanguage)
        assignLanguage(result, locale, files, uploadPages(pages));
    return result;
}

} // namespace ScreenImport
