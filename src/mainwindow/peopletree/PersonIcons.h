#pragma once

#include <QAnyStringView>
#include <QString>

// The images of person nodes and person rows, as indexes of the small-icon list.
namespace PersonIcons {

// A legal person's image by its bond code ("A") or bond name ("Associação").
int RetornaIconePessoaJuridica(const QString &codigoOuNome);
// A physical person's image by sex ("M"/"F", or "Masculino"/"Feminino") and
// death: 0 for any other sex.
int IconePessoaFisica(QAnyStringView sexo, bool falecido);

} // namespace PersonIcons
