#pragma once

#include <string>
#include <string_view>

#include "core/ui/kit/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace vrillo::Kit {

/// A canvas as large as the screen. The sky shows through it, but taps do not reach what lies beneath.
Object screen(Object root, std::string name);

struct Header {
    Object bar;
    /// Named "Back".
    Handle<PillButton> back;
    Handle<Text> title;
};
/// A back arrow and a title across the top, `Metrics::HEADER_HEIGHT` high, with room for a counter on the right.
Header header(Object screen, const Caption& title);

/// A pill with "Icon" and "Text" for a top corner of the screen, which grows with its number. Returns the pill.
Object counter(Object parent, std::string name, std::string_view drawing, Align corner);
/// A counter that follows the player's diamonds.
Object diamondCounter(Object parent, Align corner = Align::TopRight);
/// A counter that follows the player's stars.
Object starCounter(Object parent, Align corner = Align::TopLeft);
/// Adds the round "+", named "BuyMore", to a counter; the whole counter then answers taps.
Handle<Button> addPlus(Object counter);

/// A dialog's canvas with its backdrop, whose first child "Panel" is of this height. Add the `Dialog` to it.
Object dialog(Object root, std::string name, float height, float width = Metrics::DIALOG_WIDTH);
/// Across the top of a panel, clear of the close button.
Handle<Text> dialogTitle(Object panel, const Caption& title);
/// A cross, named "Close", in a panel's top right corner.
Handle<PillButton> closeButton(Object panel);

/// Rows one below the other, each as wide as the list less its padding. Add them to its `content()`.
Handle<ScrollView> list(Object parent, std::string name, const Placement& place,
                        Padding padding = Padding::sides(Metrics::MARGIN, Metrics::GAP));
Handle<ScrollView> grid(Object parent, std::string name, const Placement& place, int columns, float cellHeight);

/// Children side by side, each with an equal share of the width: the buttons of a dialog, or a footer's entries.
Object evenRow(Object parent, std::string name, const Placement& place, float spacing = 32);

}  // namespace vrillo::Kit
