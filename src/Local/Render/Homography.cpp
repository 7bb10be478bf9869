/*
 * Finds the projective map through four point pairs by solving eight linear equations, two for
 * each pair, with the matrix's ninth entry fixed at 1.
 */
#include "Local/Render/Homography.h"

std::optional<Homography> Homography::between(const QList<QPointF>& from, const QList<QPointF>& to)
{
    if (from.size() != 4 || to.size() != 4)
        return std::nullopt;

    constexpr int unknowns = 8;
    std::array<std::array<double, unknowns + 1>, unknowns> rows;
    for (int i = 0; i < 4; ++i) {
        const auto [x, y] = from[i];
        const auto [u, v] = to[i];
        // This is u · weight = h0·x + h1·y + h2 with the unknowns on one side: (2, 3) going to u =
        // 5 gives 2, 3, 1, 0, 0, 0, -10, -15 and 5.
        rows[2 * i] = {x, y, 1, 0, 0, 0, -x * u, -y * u, u};
        rows[2 * i + 1] = {0, 0, 0, x, y, 1, -x * v, -y * v, v};
    }

    // Gauss–Jordan elimination with partial pivoting.
    for (int column = 0; column < unknowns; ++column) {
        const auto magnitude = [column](const auto& row) { return std::abs(row[column]); };
        const auto pivot = std::ranges::max_element(rows.begin() + column, rows.end(), {}, magnitude);
        // Without a usable pivot there is no unique map; the negated test rejects a NaN pivot too.
        if (!(magnitude(*pivot) > 1e-12))
            return std::nullopt;
        std::swap(rows[column], *pivot);
        for (int row = 0; row < unknowns; ++row) {
            if (row == column)
                continue;
            const double factor = rows[row][column] / rows[column][column];
            // The pivot row is already zero left of `column`.
            for (int k = column; k <= unknowns; ++k)
                rows[row][k] -= factor * rows[column][k];
        }
    }

    Homography result;
    for (int i = 0; i < unknowns; ++i)
        result.h[i] = rows[i][unknowns] / rows[i][i];
    return result;
}

QPointF Homography::map(const QPointF& point) const
{
    const auto [x, y] = point;
    return QPointF(h[0] * x + h[1] * y + h[2], h[3] * x + h[4] * y + h[5]) / weight(point);
}
