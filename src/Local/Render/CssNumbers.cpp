/*
 * A dropped piece leaves no gap, so the numbers after it move to lower positions than their pieces
 * had.
 */
#include "Local/Render/CssNumbers.h"

#include "Support/Text.h"

QList<double> cssNumbers(const QString& arguments, QChar separator)
{
    QList<double> numbers;
    for (const QString& piece : arguments.split(separator)) {
        if (const std::optional<double> number = text::toNumber(text::trimSpaces(piece)))
            numbers.append(*number);
    }
    return numbers;
}
