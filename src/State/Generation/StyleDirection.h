#pragma once

#include "State/Generation/Replies/Discovery.h"

#include <array>

/// The visual directions that a generated set can take.
enum class StyleDirection { minimal, minimalStickers, callouts, socialProof, boldText, playful };

inline constexpr std::array allStyleDirections{StyleDirection::minimal,  StyleDirection::minimalStickers,
                                               StyleDirection::callouts, StyleDirection::socialProof,
                                               StyleDirection::boldText, StyleDirection::playful};

QString rawValue(StyleDirection direction);
std::optional<StyleDirection> styleDirection(const QString& raw);
QString titleOf(StyleDirection direction);
QString descriptionOf(StyleDirection direction);

/// Never social proof, which needs the user's real rating or review.
StyleDirection suggestedDirection(const std::optional<AppDesign>& design);

/// The paragraph that tells the tool what to make for the direction.
QString guidance(StyleDirection direction, const QList<StickerAsset>& stickers, const QString& rating,
                 const QString& review);
