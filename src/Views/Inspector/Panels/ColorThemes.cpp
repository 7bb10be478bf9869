/*
 * Holds the fixed table of colour themes, built on the first call and shared by later ones.
 */
#include "Views/Inspector/Panels/ColorThemes.h"

const QList<ColorTheme>& colorThemes()
{
    // `PagePanelState` compares these texts with upper-cased style values, so a lower-case digit
    // here would keep a theme from being recognised.
    static const QList<ColorTheme> themes{
        {"Ocean", "#061A4D", "#0A3FA8", "#0B63D6", "#FFFFFF", "#FFD54A"},
        {"Violet", "#22104F", "#5326B8", "#8438D9", "#FFFFFF", "#8FF5E0"},
        {"Ember", "#5A0F35", "#A81B45", "#C93A1C", "#FFFFFF", "#FFE08A"},
        {"Forest", "#05291F", "#0A5540", "#12794F", "#FFFFFF", "#D4F86B"},
        {"Graphite", "#0B0B0F", "#1C1D24", "#343642", "#FFFFFF", "#6EC8FF"},
        {"Peach", "#FFF3E4", "#FFDCC2", "#FFB9A6", "#3A1A10", "#B8300F"},
        {"Mint", "#EEFCF4", "#C9F3DE", "#9CE3CE", "#0A2E24", "#08704F"},
        {"Sky", "#F3F7FF", "#D8E6FF", "#C3C9FF", "#101A3D", "#2F46D6"},
    };
    return themes;
}
