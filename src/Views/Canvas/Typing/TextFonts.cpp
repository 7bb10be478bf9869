/*
 * Fetches the font files one after another from the server, registers them with Qt and keeps their
 * family names by weight. `font` picks from whatever is held at that moment, so its answer can
 * change until `loaded` is emitted, and fonts taken earlier have to be asked for again.
 */
#include "Views/Canvas/Typing/TextFonts.h"

#include "Design/Lettering/EmojiRuns.h"
#include "Net/APIClient.h"
#include "Support/Async.h"

#include <QFontDatabase>

namespace {

constexpr int heaviest = 1000;

const QList<int> nunitoWeights{200, 300, 400, 500, 600, 700, 800, 900, 1000};
const QMap<int, QString> openRundeStyles{{400, "Regular"}, {500, "Medium"}, {600, "Semibold"}, {700, "Bold"}};

QFont::Weight fallbackWeight(int weight)
{
    if (weight >= 800)
        return QFont::Black;
    return weight >= 600 ? QFont::Bold : QFont::Normal;
}

} // namespace

TextFonts::TextFonts(APIClient& client)
    : m_client(client)
{
}

const QList<TextFonts::Option>& TextFonts::options()
{
    static const QList<Option> options{
        {"nunito", "Nunito", nunitoWeights},
        {"openrunde", "Open Runde", openRundeStyles.keys()},
    };
    return options;
}

QCoro::Task<> TextFonts::load()
{
    if (m_isLoading || !m_nunito.isEmpty())
        co_return;
    // Set before the first suspension, so that a second call meanwhile returns at once.
    m_isLoading = true;
    // Qt draws a variable font only at its default weight, so the build cuts a file for each.
    for (const int weight : nunitoWeights)
        co_await loadFace(QString("Nunito-%1.ttf").arg(weight), &m_nunito, weight);
    for (const auto& [weight, style] : openRundeStyles.asKeyValueRange())
        co_await loadFace("OpenRunde-" + style + ".woff2", &m_openRunde, weight);
    // `arabicFamily` takes the lowest weight held: 800, or 900 if that file failed.
    co_await loadFace("Estedad-ExtraBold.ttf", &m_arabic, 800);
    co_await loadFace("Estedad-Black.ttf", &m_arabic, 900);
    // Reached even when files failed. If no Nunito face is held by then, a later call tries
    // everything again.
    m_isLoading = false;
    emit loaded();
}

QCoro::Task<> TextFonts::loadFace(QString file, Faces* faces, int weight)
{
    const auto data = co_await whileAlive(this, attempt(m_client.send("GET", "/fonts/" + file)));
    if (!data)
        co_return;
    const QStringList families
        = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(*data));
    // Data that Qt can't read as a font gives no families, and the weight stays out of the map.
    if (!families.isEmpty())
        faces->insert(weight, families.first());
}

QFont TextFonts::font(const QString& id, double weight, int pixelSize) const
{
    const int wanted = weight > 0 ? static_cast<int>(std::min<double>(weight, heaviest)) : heaviest;
    const Faces& faces = id == "openrunde" ? m_openRunde : m_nunito;

    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(fallbackWeight(wanted));
    if (!faces.isEmpty()) {
        // The keys ascend and the first minimum wins, so a tie goes to the lighter face: 650 in
        // Open Runde lies 50 from both 600 and 700 and gets 600. An unset weight is wanted as 1000
        // and gets 700 there.
        const int nearest = std::ranges::min(faces.keys(), {}, [&](int held) { return std::abs(held - wanted); });
        // Named, as in the preview, or a system font's plain emoji would come first.
        font.setFamilies({faces.value(nearest), emojiRuns::family});
        font.setWeight(static_cast<QFont::Weight>(nearest));
    }
    return font;
}
