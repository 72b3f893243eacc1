#pragma once

#include <QString>

// How the station and update choices of the local settings editor follow the
// installation's architecture: a single computer is its own principal station
// and fetches updates from the web or by hand; a secondary station of a local
// network names the principal station's folder and takes its updates from it.
struct EstadoDaArquitetura
{
    bool estacoesHabilitadas = false;  // "Esta é a máquina principal" / "... secundária"
    bool principal = true;             // which of the two is selected
    bool pastaHabilitada = false;      // "Pasta do QUORVELLE na máquina principal" and its button
    bool esvaziaPasta = false;         // the folder field is emptied
    bool viaRedeHabilitada = false;    // "Automaticamente via máquina na rede"
    bool webEManualHabilitadas = true; // "Automaticamente via Web" and "Manualmente"
    // The update choice selected by the rule ("W", "R"), or empty to keep the user's.
    QString forma;
};

class RegrasDeArquitetura
{
public:
    // config "M" (single computer) or "R" (local network); the station rule follows.
    static EstadoDaArquitetura AoEscolherConfig(const QString &config, bool principal);
    // The user chose the principal station (true) or a secondary one (false).
    static EstadoDaArquitetura AoEscolherEstacao(const QString &config, bool principal);
    // What the stored values show when the editor opens (nothing is emptied).
    static EstadoDaArquitetura AoCarregar(const QString &config, const QString &tipoEstacao);
};
