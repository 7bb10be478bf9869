import Drovik.Views

// A distance from the usual place in composite pixels, up to `limit` either way.
NumberField {
    property real limit

    from: -Math.round(limit)
    to: Math.round(limit)
}
