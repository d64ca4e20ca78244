#pragma once
// The layout tables (vista/disposicion.h) on Qt: places in pixels, fonts, colours and the roles a
// screen reader is told.
#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QRect>

#include "vista/disposicion.h"
#include "vista/escala.h"

namespace garrofo::qt {

QRect EnPixeles(const Sitio& s);
QFont FuenteDe(const Letra& l);
constexpr QColor Color(Rgb c) { return QColor(c.r, c.g, c.b); }
QAccessible::Role RolDe(Rol r);

}  // namespace garrofo::qt
