#include "tools/maintenance/VersaoDoSistema.h"

bool VersaoDoSistema::MaisNova(const QString &versao, const QString &queEsta)
{
    return versao.toUtf8() > queEsta.toUtf8();
}
