#pragma once

#include "core/db/JetRecordset.h"

#include <QString>

class JetConnection;
class TdmParticipantes;

// The addresses already registered with a postal code, home or work, that
// the person being edited can take instead of typing them: what the address
// chooser lists and what "Importa" copies into the record. Nothing is saved
// here; the copied values are saved with the person.
class EscolheLogradouro
{
public:
    struct Opcoes
    {
        bool empresa = false;            // work addresses (the ...Trab columns)
        bool visualizaPessoas = true;    // "Visualiza pessoas" / "Visualiza empresas"
        bool distintos = false;          // "Endereços distintos"
        bool somenteFamiliares = false;  // "Somente familiares" (home addresses only)
        bool importaNumero = true;       // "Importar nº e complemento"
        bool importaNomeEmpresa = true;  // "Importar nome da empresa" (work addresses)
    };

    // The addresses of the other people with that postal code; columns
    // Logradouro, Numero, Complemento, Bairro, Regiao, Referencia, Cidade, UF,
    // Pais, and NumID and Nome while people are shown.
    static JetRecordset Lista(JetConnection &db, const Opcoes &opcoes, int codParticipante, const QString &cep);
    // How many people have that home (or work) postal code.
    static int ContaCEP(JetConnection &db, const QString &cep, bool empresa);
    // Copies a row of the list into the record being edited.
    static void Importa(TdmParticipantes &dm, const JetRecordset &lista, int linha, const Opcoes &opcoes);
};
