// The content bundle components, for scene documents.
#pragma once

#include "bundles/asset_bundle_manager.h"
#include "bundles/big_file_transfer.h"
#include "engine/document/document_type.h"

namespace StageUtils {

using BundlesTypes = qe::TypeList<AssetBundleManager, BigFileTransfer>;

}  // namespace StageUtils
