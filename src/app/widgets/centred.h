#pragma once

class QWidget;

// A page that holds the child in its middle, as the loading and message views of lists and reports do.
QWidget* centred(QWidget* child, QWidget* parent = nullptr);
