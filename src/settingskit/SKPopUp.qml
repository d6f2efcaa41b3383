import QtQuick
import QtQuick.Controls.Basic
import SettingsKit

// A pop-up button: the chosen entry's title on a rounded surface, the list of entries below it. The
// entries are maps (`model`); `textRole` names their title, `valueRole` their value and `enabledRole`
// whether they can be chosen (absent: they can). Its label is hidden: `title` names it for assistive
// technology. Like every kit control it never changes its own selection: a choice asks through
// `chosen(value)`, and the entry shown stays the one whose value is `value` (none when no entry has it).
// Disabled entries are skipped by the keyboard and refused on click.
ComboBox {
    id: control

    property string title
    property var value
    property string enabledRole: "enabled"
    // The control's width never goes above this; longer titles are cut short. Below zero: no limit.
    property real maximumWidth: -1
    signal chosen(var value)

    function entry(index) {
        return index >= 0 && model && index < model.length ? model[index] : undefined;
    }
    function entryText(index) {
        const e = entry(index);
        return e === undefined ? "" : String(e[textRole]);
    }
    function isEnabled(index) {
        const e = entry(index);
        return e !== undefined && e[enabledRole] !== false;
    }
    function indexOfEntry(v) {
        for (let i = 0; model && i < model.length; ++i)
            if (model[i][valueRole] === v) return i;
        return -1;
    }
    // The nearest enabled entry from `from` on in steps of `step`, `from` included; -1 when none.
    function enabledFrom(from, step) {
        for (let i = from; i >= 0 && model && i < model.length; i += step)
            if (isEnabled(i)) return i;
        return -1;
    }
    function choose(index) {
        if (isEnabled(index) && entry(index)[valueRole] !== value) control.chosen(entry(index)[valueRole]);
        // The shown entry follows `value` again, whether or not the owner took the choice.
        currentIndex = Qt.binding(() => control.indexOfEntry(control.value));
    }
    // Moves the highlight of the open list to `index` through the control's own steps.
    function highlight(index) {
        if (index < 0) return;
        while (highlightedIndex < index) incrementCurrentIndex();
        while (highlightedIndex > index) decrementCurrentIndex();
    }
    // Up, Down, Home, End and the page keys: to the next enabled entry that way, in the open list or
    // as the choice of the closed control.
    function navigate(key) {
        const count = model ? model.length : 0;
        const at = popup.visible ? highlightedIndex : currentIndex;
        let target = -1;
        switch (key) {
        case Qt.Key_Up: target = enabledFrom(at < 0 ? count - 1 : at - 1, -1); break;
        case Qt.Key_Down: target = enabledFrom(at + 1, 1); break;
        case Qt.Key_Home: case Qt.Key_PageUp: target = enabledFrom(0, 1); break;
        case Qt.Key_End: case Qt.Key_PageDown: target = enabledFrom(count - 1, -1); break;
        }
        if (target < 0) return;
        if (popup.visible) highlight(target);
        else choose(target);
    }
    // A typed letter goes to the next enabled entry whose title starts with it.
    function search(letters) {
        const count = model ? model.length : 0;
        const at = popup.visible ? highlightedIndex : currentIndex;
        for (let n = 1; n <= count; ++n) {
            const i = (Math.max(at, -1) + n) % count;
            if (isEnabled(i) && entryText(i).toLowerCase().startsWith(letters.toLowerCase())) {
                if (popup.visible) highlight(i);
                else choose(i);
                return;
            }
        }
    }

    currentIndex: indexOfEntry(value)
    textRole: "title"
    valueRole: "value"
    font.family: SKLayout.fontFamily
    font.pixelSize: 13
    leftPadding: 10
    rightPadding: 6 + indicator.width + 6
    // The widest title decides the natural width, so that choosing an entry does not resize the row.
    readonly property real naturalWidth: {
        let widest = 0;
        for (let i = 0; model && i < model.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(entryText(i)));
        return Math.ceil(Math.max(widest, 40)) + leftPadding + rightPadding;
    }
    implicitWidth: maximumWidth >= 0 ? Math.min(maximumWidth, naturalWidth) : naturalWidth
    implicitHeight: 26
    activeFocusOnTab: true

    Accessible.name: title
    Accessible.onPressAction: popup.visible ? popup.close() : popup.open()

    onActivated: index => choose(index)
    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Up: case Qt.Key_Down: case Qt.Key_Home: case Qt.Key_End:
        case Qt.Key_PageUp: case Qt.Key_PageDown:
            navigate(event.key);
            event.accepted = true;
            return;
        case Qt.Key_Return: case Qt.Key_Enter: case Qt.Key_Space:
            event.accepted = refusesHighlight();
            return;
        }
        // Printable text only: Esc, Tab and the like go on to the control and the window.
        const typed = event.text.trim() !== "" && event.text.charCodeAt(0) >= 32 && event.text.charCodeAt(0) !== 127;
        if (typed && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            search(event.text);
            event.accepted = true;
        }
    }

    // The open list takes its highlighted entry on Return, Enter or Space (at the key's release), and the
    // highlight may rest on an entry that cannot be chosen: then both key events go nowhere.
    function refusesHighlight() {
        return popup.visible && !isEnabled(highlightedIndex);
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            event.accepted = refusesHighlight();
    }

    FontMetrics {
        id: metrics
        font: control.font
    }

    background: Rectangle {
        radius: 6
        color: control.down ? SKColors.hover : SKColors.surface
        border.color: control.activeFocus ? SKColors.accent : SKColors.border
        border.width: control.activeFocus ? 2 : 1
    }
    contentItem: SKText {
        text: control.displayText
        size: 13
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // The control itself carries the name.
        Accessible.ignored: true
    }
    indicator: SKSymbol {
        x: control.width - width - 6
        anchors.verticalCenter: control.verticalCenter
        name: "chevron.up.chevron.down"
        size: 12
        lineWidth: 1.4
        color: SKColors.secondaryText
    }

    delegate: SKPopUpEntry {
        popUp: control
    }

    popup: Popup {
        y: control.height + 2
        // As wide as the longest title, even when the control itself is cut short.
        width: Math.max(control.width, list.widest + leftPadding + rightPadding)
        height: Math.min(list.contentHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6
        padding: 4

        contentItem: ListView {
            id: list
            readonly property real widest: {
                let widest = 0;
                for (let i = 0; control.model && i < control.model.length; ++i)
                    widest = Math.max(widest, metrics.advanceWidth(control.entryText(i)));
                return Math.ceil(widest) + 26 + 12;
            }
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 6
            color: SKColors.surface
            border.color: SKColors.border
            border.width: 1
        }
    }
}
