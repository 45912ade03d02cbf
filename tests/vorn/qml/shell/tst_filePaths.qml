import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component/filePaths.js" as FilePaths

BenchCase {
    name: "filePaths"

    function test_paths_and_urls_data() {
        return [
            { tag: "plain", path: "/opt/vorn/function/Image/a.webp", url: "file:///opt/vorn/function/Image/a.webp" },
            { tag: "blank", path: "/home/user/My Pictures/b.png", url: "file:///home/user/My%20Pictures/b.png" },
            { tag: "reserved", path: "/tmp/a#1?.png", url: "file:///tmp/a%231%3F.png" },
            { tag: "percent and CJK", path: "/tmp/100%/图片.png", url: "file:///tmp/100%25/%E5%9B%BE%E7%89%87.png" },
        ]
    }

    function test_paths_and_urls(data) {
        compare(FilePaths.toUrl(data.path), data.url)
        compare(FilePaths.toLocalPath(data.url), data.path)
    }

    // A stray "%" in a stored address: no path, and nothing thrown.
    function test_malformed_escapes_name_no_path_data() {
        return [
            { tag: "percent alone", url: "file:///tmp/100%.png" },
            { tag: "percent and letters", url: "file:///tmp/a%zz.png" },
            { tag: "half a character", url: "file:///tmp/%E5%9B.png" },
        ]
    }

    function test_malformed_escapes_name_no_path(data) {
        compare(FilePaths.toLocalPath(data.url), "")
    }

    function test_only_file_urls_become_paths() {
        compare(FilePaths.toLocalPath("https://example.invalid/a.png"), "")
        compare(FilePaths.toLocalPath("qrc:/Vorn/Resources/close.svg"), "")
        compare(FilePaths.toUrl(""), "")
    }
}
