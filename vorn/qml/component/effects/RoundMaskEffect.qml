// Shows its item inside the largest circle that the item holds.
LaterEffect {
    drawing: "RoundMaskDrawing.qml"
}
