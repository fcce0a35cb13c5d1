#pragma once
// One table on its section page: a rich-text label at the table's place, named after its
// button name, coloured by the skin after the look the plan drew; a touch is a click, a
// second touch a double click. Its font size is the page's (see TfrmMasa::CreateEtiketler).

#include <QLabel>

struct TMasaCizimi;
class TMasa;

class MasaEtiketi : public QLabel {
    Q_OBJECT
public:
    MasaEtiketi(const TMasa& Masa, QWidget* parent);

    // Shows the drawn text and look.
    void Ciz(const TMasaCizimi& Cizim);

signals:
    void Tiklandi(const QString& ButtonName);
    void CiftTiklandi(const QString& ButtonName);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
