import Drovik.Views

// A share or a factor, shown in per cent.
NumberField {
    step: 0.01
    unit: "%"
}
