#pragma once

#include <QString>
#include <QVariantMap>

// A statement with its :parameters written in as Jet literals, so that it
// runs by itself once saved: texts quoted by the layer's one quoting helper,
// numbers as they are, dates as #yyyy/mm/dd hh:nn:ss#, Null and True/False.
// Nothing inside a string, a [name] or a comment is touched; a parameter
// without a value stays as it was written.
namespace ComandoComValores {

QString Texto(const QString &sql, const QVariantMap &params);

} // namespace ComandoComValores
