#pragma once

#include <QString>

/// A background texture. The tile's size is in composite pixels at pattern scale 1.
struct PatternDef {
    QString id;
    QString label;
    QString file;
    double tileW = 0;
    double tileH = 0;

    bool operator==(const PatternDef&) const = default;
};
