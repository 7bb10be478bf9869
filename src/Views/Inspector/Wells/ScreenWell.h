#pragma once

#include "Net/Replies.h"
#include "Views/Inspector/Wells/ImageWellState.h"

/// The screenshot inside the open page's phone: the one for every language, unless the language on show has its own.
class ScreenWell : public ImageWellState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hint READ hint NOTIFY changed)

public:
    bool isSet() const override;
    bool canRemove() const override { return isSet() && !isBorrowed(); }
    QUrl url() const override;
    QString hint() const;

private:
    void start() override;
    QCoro::Task<> onPick(QByteArray data) override;
    QCoro::Task<> onRemove() override;

    QCoro::Task<> listScreens();
    /// The stored screen that the page shows in this appearance, unless it borrows the other appearance's.
    std::optional<ScreenSlot> shownScreen() const;
    bool isBorrowed() const { return isSet() && !m_screens.isEmpty() && !shownScreen(); }
    bool isLanguagesOwn() const { return shownScreen().value_or(ScreenSlot()).locale.has_value(); }

    QList<ScreenSlot> m_screens;
    int m_token = 0;
};
