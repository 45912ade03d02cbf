import QtQuick

// Registered beside the other battery indicators; no page creates it.
Item {
}
