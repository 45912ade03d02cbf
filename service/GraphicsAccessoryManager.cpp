/*
 * Creates the one manager object on the first call of instance() and logs its creation and, at
 * normal process exit, its destruction.
 */
#include "GraphicsAccessoryManager.h"

#include <QDebug>

namespace vornAccessoryManager {

GraphicsAccessoryManager* GraphicsAccessoryManager::instance()
{
    static GraphicsAccessoryManager manager;
    return &manager;
}

GraphicsAccessoryManager::GraphicsAccessoryManager()
{
    qDebug() << "GraphicsAccessoryManager object is created.";
}

GraphicsAccessoryManager::~GraphicsAccessoryManager()
{
    qDebug() << "GraphicsAccessoryManager object is killed.";
}

} // namespace vornAccessoryManager
