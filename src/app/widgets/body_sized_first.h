#pragma once

class QScrollArea;

// A resizable scroll area lays its body out at its new height, not at the height it had: left to
// Qt, the body's layout squeezes its fields into the old height for one frame, and the area hears
// of the new one only afterwards.
void sizeBodyFirst(QScrollArea* scroll);
