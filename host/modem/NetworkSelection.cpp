/*
 * Maps a radio technology to its short label; Unknown leaves the switch and ends at the empty
 * text.
 */
#include "NetworkSelection.h"

QString NetworkSelection::technologyText(Technology technology)
{
    switch (technology) {
    case Technology::Gsm2G:
        return tr("2G");
    case Technology::Umts3G:
        return tr("3G");
    case Technology::Lte4G:
        return tr("4G");
    case Technology::Nr5G:
        return tr("5G");
    case Technology::Unknown:
        break;
    }
    return QString();
}
