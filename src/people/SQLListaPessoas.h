#pragma once

#include <QString>
#include <QVariantMap>

class TMainSettings;

// The plain people list of the home page: physical and legal persons with
// every column the list shows, ordered by name. The configured words that
// are values go as parameters; those that caption a column go bracketed,
// without closing brackets, so that no setting changes what the statement
// does. The medical history, the opinions and the discipline flag are
// listed only for users who may read pastoral information.
class SQLListaPessoas
{
public:
    // The permission that shows the restricted columns.
    static constexpr const char *kPermissaoRestritas = "Pessoas - Consultar anotações";

    static QString Statement(const TMainSettings &settings, bool comRestritas);
    // The list of one kind of person ("F" or "J"), unordered: the people
    // filter appends its conditions on Participantes P.
    static QString StatementDoTipo(const TMainSettings &settings, bool comRestritas, const QString &tipoPessoa);
    static QVariantMap Parametros(const TMainSettings &settings);
};
