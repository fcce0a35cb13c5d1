#pragma once
// What the two loyalty-card forms share: number fields that take digits only, and the panels
// they bring up in front of the form's pages.

class QLineEdit;
class QWidget;

// The field accepts digits only.
void DigitsOnly(QLineEdit* Edit);
// Sizes the panel to its contents (at least two thirds of the form's width) and centres it on
// the form.
void PlaceInFront(QWidget* Form, QWidget* Panel);
// Places the panel and shows it in front of the form's pages.
void ShowInFront(QWidget* Form, QWidget* Panel);
