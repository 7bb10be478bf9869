import Drovik.Views

// A turn in degrees, up to `limit` either way.
NumberField {
    property real limit: 180

    from: -limit
    to: limit
    unit: "°"
}
