#include "Support/Json.h"

#include <QJsonDocument>

#include <algorithm>
#include <cctype>

namespace json {

namespace {

template <typename T>
std::optional<QList<T>> listOf(const QJsonValue& value, std::optional<T> (*read)(const QJsonValue&))
{
    if (!value.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue element : value.toArray()) {
        const std::optional<T> item = read(element);
        if (!item)
            return std::nullopt;
        list.append(*item);
    }
    return list;
}

bool isDigit(QByteArrayView text, qsizetype at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

/// Moves past a number written as the standard has it: "-0.5e+3" but not ".5", "1." or "1.e3".
bool skipNumber(QByteArrayView text, qsizetype& at)
{
    const auto digits = [&] {
        const qsizetype from = at;
        while (isDigit(text, at))
            ++at;
        return at > from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (!digits())
        return false;
    if (at < text.size() && text[at] == '.' && (++at, !digits()))
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        return digits();
    }
    return true;
}

/// Moves past a string from its opening quote: no control characters, only the standard's escapes.
bool skipString(QByteArrayView text, qsizetype& at)
{
    constexpr QByteArrayView escapes("\"\\/bfnrt");
    for (++at; at < text.size(); ++at) {
        const uchar c = text[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c < 0x20)
            return false;
        if (c != '\\')
            continue;
        if (++at == text.size())
            return false;
        if (text[at] == 'u') {
            const QByteArrayView hex = text.sliced(at + 1, std::min<qsizetype>(4, text.size() - at - 1));
            if (hex.size() < 4 || !std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(uchar(h)); }))
                return false;
            at += 4;
        } else if (!escapes.contains(text[at])) {
            return false;
        }
    }
    return false;
}

// What Qt takes to hold a value, beyond the text, as measured on Qt 6.4: a container with something in it some 150
// bytes, any other value 16. Real documents come to under ten times their length, while arrays nested deep take
// eighty, so a text may cost at most sixteen times its length, and a little more.
constexpr qint64 containerCost = 160;
constexpr qint64 valueCost = 16;
constexpr qint64 costPerByte = 16;
constexpr qint64 allowance = 1 << 20;

struct Scan {
    /// Qt's reader also takes numbers such as ".5" and "1.", any letter after a backslash and raw control
    /// characters in strings, all of which JavaScript's JSON.parse refuses. Their forms are checked here; the
    /// structure is left to Qt.
    bool hasStandardTokens = true;
    /// Roughly what Qt would allocate for the value.
    qint64 cost = 0;
};

Scan scan(QByteArrayView text)
{
    Scan result;
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '-' || isDigit(text, at)) {
            result.cost += valueCost;
            if (!(c == '"' ? skipString(text, at) : skipNumber(text, at)))
                return {.hasStandardTokens = false, .cost = result.cost};
        } else if (c == '.' || c == '+') {
            return {.hasStandardTokens = false, .cost = result.cost};
        } else {
            if (c == '[' || c == '{')
                result.cost += containerCost;
            else if (c == 't' || c == 'f' || c == 'n')
                result.cost += valueCost;
            ++at;
        }
    }
    return result;
}

bool withinBudget(const Scan& scanned, qsizetype length)
{
    return scanned.cost <= costPerByte * length + allowance;
}

} // namespace

// QJsonDocument holds only objects and arrays, so a value travels inside an array of one.

std::optional<QJsonValue> parse(const QByteArray& text)
{
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    const QByteArray content = text.startsWith(byteOrderMark) ? text.sliced(byteOrderMark.size()) : text;
    const Scan scanned = scan(content);
    if (!scanned.hasStandardTokens || !withinBudget(scanned, content.size()))
        return std::nullopt;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + content + ']').array();
    if (wrapper.size() != 1)
        return std::nullopt;
    return wrapper.first();
}

bool isAffordable(QByteArrayView text)
{
    return withinBudget(scan(text), text.size());
}

QByteArray serialize(const QJsonValue& value)
{
    QJsonArray wrapper;
    wrapper.append(value);
    const QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    return text.sliced(1, text.size() - 2);
}

std::optional<QString> string(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<double> number(const QJsonValue& value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<bool> boolean(const QJsonValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QJsonObject> object(const QJsonValue& value)
{
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

std::optional<QJsonArray> array(const QJsonValue& value)
{
    return value.isArray() ? std::optional(value.toArray()) : std::nullopt;
}

std::optional<QStringList> strings(const QJsonValue& value)
{
    return listOf(value, string);
}

std::optional<QList<QJsonObject>> objects(const QJsonValue& value)
{
    return listOf(value, object);
}

} // namespace json
