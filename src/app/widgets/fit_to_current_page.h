#pragma once

class QStackedWidget;

// Lets the stack take the size of the page it shows, not of its largest page.
void fitToCurrentPage(QStackedWidget* stack);
