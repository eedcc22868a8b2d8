#pragma once
/// Decoded images by key; filled in by the texture cache.
class TextureCache {};
