/*
 * Decides whether the appearance is dark by comparing the lightness of a palette's window and text
 * colours, using the widget's palette when there is one and the application's otherwise.
 */
#include "platform/Appearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace Appearance {

bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightnessF() <
         palette.color(QPalette::WindowText).lightnessF();
}

bool IsDark() { return IsDark(QGuiApplication::palette()); }

bool IsDark(const QWidget* widget) {
  return widget ? IsDark(widget->palette()) : IsDark();
}

}  // namespace Appearance
