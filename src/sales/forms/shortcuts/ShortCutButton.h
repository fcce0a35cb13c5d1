#pragma once
// One shortcut button of the sales screen: its picture above its caption, both scaled to the
// button, the caption wrapped over as many lines as it needs. It holds the definition it was
// loaded with (none for an empty button) and its number on the page.

#include "core/data/untShortCutItem.h"

#include <QPixmap>
#include <QPushButton>

#include <optional>

class ShortCutButton : public QPushButton {
    Q_OBJECT
public:
    // Number from 1; the object name is "btnSc" + page + the number in two digits.
    ShortCutButton(int Page, int Number, QWidget* parent);

    int Page() const { return m_page; }
    int Number() const { return m_number; }

    const TShortCutItem* Item() const { return m_item ? &*m_item : nullptr; }
    void SetItem(std::optional<TShortCutItem> Item) { m_item = std::move(Item); }

    // The caption's font size in points and whether it is a command's caption (bold and
    // underlined).
    int CaptionSize() const { return m_captionSize; }
    void SetCaptionSize(int Points);
    void SetSpecial(bool Special);

    // An empty pixmap shows none.
    void SetPicture(const QPixmap& Picture);
    bool HasPicture() const { return !m_picture.isNull(); }

    // Caption, definition and picture gone.
    void Empty();

    // Where the caption is drawn, and the font it is drawn in.
    QRect CaptionArea() const;
    QFont CaptionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_page;
    int m_number;
    std::optional<TShortCutItem> m_item;
    QPixmap m_picture;
    int m_captionSize = 11;
    bool m_special = false;
};
