import QtQuick

// One bar per audio level, oldest on the left. While the run is finishing, a wave of opacity runs
// across the bars; with reduced motion the bars keep one height and the newest level lights some of
// them instead.
Row {
    id: bars

    property var levels: []
    property bool finishing: false
    property bool reduceMotion: false
    property color color: "#155D87"

    // Seconds since the epoch, advanced only while the wave runs.
    property real clock: 0

    readonly property int litCount: {
        const n = levels.length;
        const newest = n > 0 ? levels[n - 1] : 0;
        // Levels are never negative, so rounding half up is rounding half away from zero.
        return Math.round(newest * n);
    }

    function barOpacity(i) {
        if (finishing && !reduceMotion)
            return 0.35 + 0.45 * (0.5 + 0.5 * Math.sin(4 * clock - 0.6 * i));
        if (finishing)
            return 0.6;
        if (!reduceMotion)
            return 1;
        return i < litCount ? 1 : 0.25;
    }

    spacing: 3
    height: 24

    Timer {
        // At most 30 redraws a second.
        interval: 34
        repeat: true
        triggeredOnStart: true
        running: bars.finishing && !bars.reduceMotion
        onTriggered: bars.clock = Date.now() / 1000
    }

    Repeater {
        model: bars.levels.length

        Rectangle {
            required property int index

            anchors.verticalCenter: parent.verticalCenter
            width: 4
            height: bars.finishing || bars.reduceMotion ? 14 : 4 + 20 * bars.levels[index]
            radius: 2
            color: bars.color
            opacity: bars.barOpacity(index)
        }
    }
}
