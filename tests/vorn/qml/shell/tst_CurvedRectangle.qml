import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CurvedRectangle"

    // The window's own white shows where the shape draws nothing.
    Component {
        id: bandComponent
        // As the message pop-up's footer band.
        CurvedRectangle {
            x: 20
            y: 20
            width: 373
            height: 80
            cornersRadius: [0, 0, 10, 10]
            color: "#F3F3F3"
            borderColor: "#8E8E8F"
            borderWidth: 1
        }
    }

    function test_zero_radius_gives_a_square_corner() {
        const band = createTemporaryObject(bandComponent, testCase)
        waitForRendering(band)
        const image = grabImage(band)
        verify(Qt.colorEqual(image.pixel(3, 3), "#F3F3F3"), "top-left corner filled: " + image.pixel(3, 3))
        verify(Qt.colorEqual(image.pixel(369, 3), "#F3F3F3"), "top-right corner filled")
        verify(Qt.colorEqual(image.pixel(0, 79), "white"), "bottom-left corner cut away")
        verify(Qt.colorEqual(image.pixel(372, 79), "white"), "bottom-right corner cut away")
        verify(Qt.colorEqual(image.pixel(186, 40), "#F3F3F3"))
        shoot(band, "CurvedRectangle")
    }

    function test_outline_follows_the_size() {
        const band = createTemporaryObject(bandComponent, testCase)
        band.width = 100
        waitForRendering(band)
        const image = grabImage(band)
        verify(Qt.colorEqual(image.pixel(97, 40), "#F3F3F3"), "filled up to the new width")
        verify(Qt.colorEqual(image.pixel(99, 79), "white"), "the corner moved with the edge")
    }
}
