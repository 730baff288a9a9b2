#!/usr/bin/env python3
"""scripts/check-layers on small source trees: the colours, text and symbol sizes, spacings and radii a
view may not spell, who may reach the settings by key name, and folders that include each other."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layers")


def check(files):
    """The script's exit code and output over a src/ folder holding `files` (path: text)."""
    with tempfile.TemporaryDirectory() as top:
        root = os.path.join(top, "src")
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return run.returncode, run.stdout


class CheckLayersLiterals(unittest.TestCase):
    def test_a_view_may_not_spell_a_colour_a_size_or_a_spacing(self):
        cases = [
            "QColor ink(255, 149, 0);",
            "painter.setBrush(QColor(0, 0, 0, 40));",
            "return QColor::fromRgbF(0.94f, 0.35f, 0.31f);",
            "const QColor c = QColor::fromRgb(1, 2, 3);",
            "painter.fillRect(rect(), Qt::black);",
            "QColor ink = Qt::white;",
            'const QColor c(QStringLiteral("#ff9500"));',
            'setStyleSheet("color: #fff");',
            "font.setPointSize(13);",
            "font.setPointSizeF(10.5);",
            "font.setPixelSize(12);",
            "constexpr TextStyle title(13, QFont::DemiBold);",
            "static constexpr TextStyle kProse{12};",
            "const TextStyle s = TextStyle(11.5).withMonospacedDigits();",
            "SymbolStyle(10).draw(painter, frame, name, ink);",
            "constexpr SymbolStyle chip(8.5);",
            "static constexpr SymbolStyle kMark{12};",
            "return SymbolStyle(open ? 11 : 10);",
            "layout->setSpacing(8);",
            "box->addSpacing(4);",
            "grid->setHorizontalSpacing(10);",
            "layout->setContentsMargins(0, 6, 0, 6);",
            "label->setContentsMargins(inset + 10, 0, 0, 0);",
            "painter.drawPath(TileShape::rounded(12).path(rect(), 0));",
        ]
        for line in cases:
            with self.subTest(line=line):
                code, out = check({"ui/cards/View.cpp": f"void f() {{ {line} }}\n"})
                self.assertEqual(code, 1)
                self.assertIn("ui/cards/View.cpp:1:", out)

    def test_tokens_the_kit_and_other_layers_pass(self):
        code, out = check({
            "ui/cards/View.cpp": "\n".join([
                "void f() {",
                "    picture.fill(Qt::transparent);",
                "    const TextStyle s = TextRole::headline.withWeight(QFont::DemiBold);",
                "    const TextStyle t(points, QFont::DemiBold);",
                "    painter.setBrush(Ink::black(0.45));",
                "    font.setPointSizeF(points);",
                "    SymbolRole::label.draw(painter, frame, name, ink);",
                "    const SymbolStyle symbol(style.points() * scale);",
                "    const SymbolStyle badge(open ? kOpenPoints : kClosedPoints);",
                "    layout->setContentsMargins(0, 0, 0, 0);",
                "    layout->setSpacing(0);",
                "    row->setContentsMargins(Spacing::large, 0, Spacing::large, m_bottom2);",
                "    box->addSpacing(Spacing::small);",
                "    painter.drawPath(TileShape::rounded(Radius::xLarge).path(rect(), 0.5));",
                "    // a comment may say QColor(255, 0, 0)",
                "}",
            ]),
            "ui/kit/Ink.cpp": "QColor red() { return {255, 69, 58}; }\nQColor x() { return QColor(1, 2, 3); }\n",
            "model/usage/ProviderColor.cpp": "QColor c() { return QColor::fromRgbF(0.9f, 0.3f, 0.3f); }\n",
        })
        self.assertEqual((code, out), (0, ""))


class CheckLayersRawDefaults(unittest.TestCase):
    RAW_INCLUDE = '#include "core/settings/RawDefaults.h"\n'

    def test_only_the_typed_settings_reach_keys_by_name(self):
        use = "void f(Defaults& d) { RawDefaults(d).set(name, 1); }\n"
        for path in ["model/chat/NotchChat.cpp", "ui/settings/Page.cpp", "app/AppServices.cpp",
                     "core/Clock.cpp", "core/Setting.h", "platform/linux/Backend.h"]:
            with self.subTest(path=path):
                code, out = check({path: use})
                self.assertEqual(code, 1)
                self.assertIn(f"{path}:1:", out)
        code, out = check({"model/chat/ChatKeys.cpp": "#include <QString>\n" + self.RAW_INCLUDE})
        self.assertEqual(code, 1)
        self.assertIn("model/chat/ChatKeys.cpp:2:", out)

    def test_the_settings_and_the_store_may(self):
        code, out = check({
            "core/settings/Setting.h": self.RAW_INCLUDE
            + "bool b(const Defaults& d) { return RawDefaults(d).boolean(n); }\n",
            "core/settings/RawDefaults.h": "template <class Store> class RawDefaults {};\n",
            "core/settings/SettingsTable.cpp": "void f(Defaults& d) { RawDefaults(d).remove(key); }\n",
            "core/Defaults.h": "template <class Store> friend class RawDefaults;\n",
            "model/chat/NotchChat.cpp": "// not RawDefaults(d) but the typed setting\n",
        })
        self.assertEqual((code, out), (0, ""))


def including(*targets):
    return "".join(f'#include "{target}"\n' for target in targets)


class CheckLayersFolderCycles(unittest.TestCase):
    def test_folders_that_include_each_other_at_any_depth(self):
        cases = {
            "a folder and its subfolder": {
                "ui/settings/SettingsWindow.cpp": including("ui/settings/general/GeneralPage.h"),
                "ui/settings/general/GeneralPage.cpp": including("ui/settings/Note.h"),
            },
            "core and its settings": {
                "core/Setting.h": including("core/settings/RawDefaults.h"),
                "core/settings/RawDefaults.h": including("core/Defaults.h"),
            },
            "three folders of one area": {
                "ui/widgets/WidgetContent.cpp": including("ui/widgets/timer/TimerWidget.h"),
                "ui/widgets/timer/TimerWidget.h": including("ui/widgets/shared/Ring.h"),
                "ui/widgets/shared/Ring.h": including("ui/widgets/WidgetTile.h"),
            },
            "two model areas": {
                "model/tasks/Tracker.cpp": including("model/sessions/Sessions.h"),
                "model/sessions/Sessions.cpp": including("model/tasks/Task.h"),
            },
        }
        for name, files in cases.items():
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, 1)
                self.assertIn("include each other (a cycle)", out)
                first = sorted(files)[0]
                self.assertIn(f"{first}:1:", out)

    def test_what_subfolders_share_sits_in_a_folder_of_its_own(self):
        code, out = check({
            "ui/settings/SettingsWindow.cpp": including("ui/settings/general/GeneralPage.h",
                                                        "ui/settings/common/FormSection.h"),
            "ui/settings/general/GeneralPage.cpp": including("ui/settings/common/FormSection.h",
                                                             "ui/kit/Ink.h"),
            "ui/settings/common/FormSection.cpp": including("ui/kit/Ink.h", "core/Localization.h"),
            "core/settings/NotchSettings.h": including("core/settings/Setting.h"),
            "model/tasks/Tracker.cpp": including("model/sessions/Sessions.h"),
        })
        self.assertEqual((code, out), (0, ""))


class CheckLayersSettingsPlumbing(unittest.TestCase):
    def test_a_page_binds_through_the_binder(self):
        cases = [
            "const QSignalBlocker quiet(m_box);",
            "QSignalBlocker quiet{box};",
            "ShellSettings::languages.watch(defaults, this, [this] { show(); });",
            "family->watch(m_defaults, this, [this](const QString&) { show(); });",
        ]
        for line in cases:
            with self.subTest(line=line):
                code, out = check({"ui/settings/general/GeneralSettingsPage.cpp": f"void f() {{ {line} }}\n"})
                self.assertEqual(code, 1)
                self.assertIn("ui/settings/general/GeneralSettingsPage.cpp:1:", out)

    def test_the_binder_and_control_classes_may(self):
        code, out = check({
            "ui/settings/SettingsBinder.cpp": "void f() { const QSignalBlocker quiet(c); key.watch(d, c, s); }\n",
            "ui/settings/notch/FractionSlider.h":
                "class FractionSlider { Q_PROPERTY(double fraction READ fraction NOTIFY moved USER true) };\n",
            "ui/settings/notch/FractionSlider.cpp": "void f() { const QSignalBlocker quiet(m_slider); }\n",
            "ui/settings/general/GeneralSettingsPage.cpp": "// no QSignalBlocker here\nvoid f() { binder.follow({&k}, this, s); }\n",
            "ui/widgets/Card.cpp": "void f() { const QSignalBlocker quiet(m_box); }\n",
            "ui/settings/window/SettingsWindow.cpp": "void f() { const QSignalBlocker quiet(m_list); }\n",
        })
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
